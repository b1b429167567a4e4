// Every stored byte of the model's element lists, to prove that a refused command changed nothing
// and that a saved shaft comes back bit for bit.
#pragma once

#include "model/Objects.h"

#include <QByteArray>

namespace kordel::test {

/// Each list as a letter (or '-' while it is absent) followed by its records' bytes in list order:
/// the plane or kind byte, then the six bytes of every number.
inline QByteArray modelSnapshot() {
    QByteArray out;
    const auto add = [&out](const Real48& r) {
        out.append(reinterpret_cast<const char*>(r.bytes().data()), 6);
    };
    out.append(Cilinders ? 'C' : '-');
    if (Cilinders) {
        for (const TcilinderRec& c : *Cilinders) {
            out.append(static_cast<char>(c.Kind));
            add(c.Z);
            add(c.L);
            add(c.D1);
            add(c.D2);
        }
    }
    out.append(Forces ? 'F' : '-');
    if (Forces) {
        for (const TforceRec& f : *Forces) {
            out.append(static_cast<char>(f.Plane));
            add(f.Value);
            add(f.Z);
        }
    }
    out.append(Mi ? 'M' : '-');
    if (Mi) {
        for (const TmiRec& m : *Mi) {
            out.append(static_cast<char>(m.Plane));
            add(m.Value);
            add(m.Z);
        }
    }
    out.append(Opor ? 'O' : '-');
    if (Opor) {
        for (const ToporRec& o : *Opor) add(o.Z);
    }
    out.append(Otver ? 'T' : '-');
    if (Otver) {
        for (const TotverRec& t : *Otver) {
            add(t.Z);
            add(t.L);
            add(t.D1);
            add(t.D2);
        }
    }
    return out;
}

}  // namespace kordel::test
