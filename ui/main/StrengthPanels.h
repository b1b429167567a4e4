// The entry panels of the strength check's loads, beside the written ones in Panel1: torques,
// axial forces (with the shaft's support that takes them) and stress concentrators. Each
// "Добавить" appends one element through the shaft commands, one undo step named from the kinds'
// table; a value the check could never take is refused with a message saying why.
#pragma once

#include "model/Objects.h"

#include <QObject>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kordel {

class EntryPanels;
class ShaftCommands;

class StrengthPanels : public QObject {
    Q_OBJECT

public:
    /// Builds the three boxes into `panels` (hidden); "Добавить" goes through `commands`.
    StrengthPanels(EntryPanels& panels, ShaftCommands& commands);

    /// Run after an element was added or the axial support chosen.
    std::function<void()> repaintViews;

    /// Opens or closes a box; answers whether it is open now.
    bool toggleTorques();
    bool toggleAxialForces();
    bool toggleConcentrators();

    /// After the shaft was replaced or changed elsewhere: the support shown is the shaft's.
    void showShaft(const Shaft& shaft);

    void addTorque();        // "TorqueAdd"
    void addAxialForce();    // "AxialForceAdd"
    void addConcentrator();  // "ConcentratorAdd"

    QGroupBox* torquesBox;   // "TorquesBox": "Крутящие моменты"
    QLineEdit* torqueValue;  // "TorqueValue": T, N·mm, signed
    QLineEdit* torqueZ;      // "TorqueZ"
    QPushButton* torqueAdd;  // "TorqueAdd"

    QGroupBox* axialBox;          // "AxialForcesBox": "Осевые силы"
    QLineEdit* axialValue;        // "AxialForceValue": Fa, N, positive towards larger z
    QLineEdit* axialZ;            // "AxialForceZ"
    QRadioButton* axialSupportA;  // "AxialSupportA": the support that takes them
    QRadioButton* axialSupportB;  // "AxialSupportB"
    QPushButton* axialAdd;        // "AxialForceAdd"

    QGroupBox* concentratorsBox;  // "ConcentratorsBox": "Концентраторы"
    QLineEdit* concentratorZ;     // "ConcentratorZ"
    QComboBox* concentratorKind;  // "ConcentratorKind": the kinds in their order
    QLabel* kSigmaLabel;          // "Kσ", or "Kσ/Kdσ" for a press fit
    QLabel* kTauLabel;
    QLineEdit* concentratorR;       // "ConcentratorR": a fillet's or a groove's radius, mm
    QLineEdit* concentratorT;       // "ConcentratorT": a groove's depth, mm
    QLineEdit* concentratorKSigma;  // "ConcentratorKSigma"
    QLineEdit* concentratorKTau;    // "ConcentratorKTau"
    QPushButton* concentratorAdd;   // "ConcentratorAdd"

private:
    void kindChosen(int kind);  // the fields its kind needs enabled, the others not
    void changed();

    EntryPanels& panels_;
    ShaftCommands& commands_;
    bool showing_ = false;  // showShaft sets the support buttons
};

}  // namespace kordel
