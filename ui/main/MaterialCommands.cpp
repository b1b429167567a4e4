// The window's side of the materials table: the material box filled from it, a grade chosen,
// the materials panel shown and closed. The panel owns the table and its current record.
#include "ui/main/Main.h"
#include "ui/main/MaterialsPanel.h"

#include <QComboBox>

namespace kordel {

void TForm3::FillMaterials() { Panel7->FillMaterials(ComboBox1); }

void TForm3::ComboBox1Change() {
    StatusBar1->setPanelText(4, Panel7->chooseGrade(ComboBox1->currentText()));
}

void TForm3::N22Click() {
    Panel7->show();
    Panel7->raise();
}

void TForm3::Button9Click() { StatusBar1->setPanelText(4, Panel7->closePanel(ComboBox1)); }

}  // namespace kordel
