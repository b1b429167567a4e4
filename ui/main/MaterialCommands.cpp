// The window's side of the materials table: the material box filled from it, a grade chosen,
// the materials panel shown and closed. The panel owns the table and its current record.
#include "files/MaterialStrength.h"
#include "ui/common/Dialogs.h"
#include "ui/main/Main.h"
#include "ui/main/MaterialsPanel.h"
#include "ui/main/StrengthPanels.h"
#include "ui/main/StrengthWindow.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include <utility>

namespace kordel {

void TForm3::FillMaterials() { Panel7->FillMaterials(ComboBox1); }

void TForm3::ComboBox1Change() {
    StatusBar1->setPanelText(4, Panel7->chooseGrade(ComboBox1->currentText()));
    strengthWindow->gradeChanged();
}

// The strength window takes the chosen grade's data from the materials table and writes the values
// the user gives into it; its check done again goes into the diagrams. The strength check's entry
// panels join Panel1.
void TForm3::joinStrength() {
    StrengthWindow::GradeSource source;
    source.grade = [this] {
        return ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    };
    // The chosen grade's record: the first one of its name, as choosing it found it.
    const auto row = [this] {
        Panel7->openTable();
        const int found = Panel7->Table1.locate(ComboBox1->currentText().toStdString());
        if (found < 0) {
            throw ETableError("Марки «" + ComboBox1->currentText().toStdString() +
                              "» нет в таблице материалов");
        }
        return found;
    };
    source.read = [this, row] { return readGradeStrength(Panel7->Table1, row()); };
    source.write = [this, row](const GradeStrength& data, const std::vector<GradeValue>& values) {
        Panel7->postPendingEdit();
        const int at = row();
        try {
            writeGradeStrength(Panel7->Table1, at, data, values);
        } catch (...) {
            Panel7->refreshGrid();  // what was written before the failure is shown
            throw;
        }
        Panel7->refreshGrid();
    };
    strengthWindow->setGradeSource(std::move(source));
    strengthWindow->onRechecked = [this](std::shared_ptr<const AlongShaft> along) {
        model.along = std::move(along);
        repaintViews();
    };
    connect(strengthWindow, &StrengthWindow::stopRequested, this,
            [this] { guarded([this] { stopCalculation(); }); });

    strengthPanels = new StrengthPanels(*Panel1, shaftCommands());
    strengthPanels->repaintViews = [this] { repaintViews(); };
    for (QAction* item : {torquesItem, axialForcesItem, concentratorsItem}) {
        item->setCheckable(true);
    }
    for (QToolButton* button : {torquesButton, axialForcesButton, concentratorsButton}) {
        button->setCheckable(true);
    }
}

// Each opens or closes its box; the item's check mark and the button's state say which.
void TForm3::torquesClick() {
    const bool open = strengthPanels->toggleTorques();
    torquesItem->setChecked(open);
    torquesButton->setChecked(open);
}

void TForm3::axialForcesClick() {
    const bool open = strengthPanels->toggleAxialForces();
    axialForcesItem->setChecked(open);
    axialForcesButton->setChecked(open);
}

void TForm3::concentratorsClick() {
    const bool open = strengthPanels->toggleConcentrators();
    concentratorsItem->setChecked(open);
    concentratorsButton->setChecked(open);
}

void TForm3::N22Click() {
    Panel7->show();
    Panel7->raise();
}

void TForm3::Button9Click() {
    StatusBar1->setPanelText(4, Panel7->closePanel(ComboBox1));
    strengthWindow->gradeChanged();
}

}  // namespace kordel
