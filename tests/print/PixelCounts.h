// Counting pixels of a captured picture, for the tests of the report's pictures.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

namespace kordel::test {

/// Pixels darker than mid-grey: what a drawing left on white paper.
inline int darkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).value() < 128;
    }
    return n;
}

/// Pixels that are not grey: a colour survived.
inline int colouredPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::max({c.red(), c.green(), c.blue()}) -
                     std::min({c.red(), c.green(), c.blue()}) >
                 8;
        }
    }
    return n;
}

}  // namespace kordel::test
