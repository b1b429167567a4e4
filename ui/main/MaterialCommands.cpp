// The window's side of the materials table: the material box filled from it, a grade chosen,
// the materials panel shown and closed, the table closed with the window.
#include <QComboBox>

#include "model/Numbers.h"
#include "model/Objects.h"
#include "ui/main/Main.h"
#include "ui/main/TableAccess.h"


namespace kordel {

#if KORDEL_HAVE_MATERIAL_TABLE

void TForm3::FillMaterials() {
    if (!Table1) Table1 = std::make_unique<MaterialTable>();
    Table1->Open(LocateMaterialTable());
    ComboBox1->clear();
    for (int row = 0; row < Table1->RecordCount(); ++row) {
        ComboBox1->addItem(QString::fromStdString(Table1->Grade(row)));
    }
    // Filling selects nothing; the caller chooses.
    ComboBox1->setCurrentIndex(-1);
}

void TForm3::selectFirstGrade() {
    // An empty table gives what a field of no record reads: 0.
    ModulUpr = Table1 && Table1->RecordCount() > 0 ? Real48(Table1->Modulus(0)) : Real48();
}

void TForm3::ComboBox1Change() {
    if (!Table1 || !Table1->IsOpen()) {
        throw ETableError("Таблица материалов не открыта");
    }
    const int row = Table1->Locate(ComboBox1->currentText().toStdString());
    if (row >= 0) ModulUpr = Real48(Table1->Modulus(row));
    writeModulus();
}

void TForm3::closeMaterials() {
    if (Table1) Table1->Close();
}

#else

// The materials table is not part of this build yet: the box keeps its built-in names.
void TForm3::FillMaterials() {}
void TForm3::selectFirstGrade() {}
void TForm3::ComboBox1Change() { writeModulus(); }
void TForm3::closeMaterials() {}

#endif

void TForm3::N22Click() {
    Panel7->raise();
    Panel7->show();
}

void TForm3::Button9Click() {
    FillMaterials();
    ComboBox1->setCurrentIndex(0);
    selectFirstGrade();
    writeModulus();
    Panel7->hide();
}

}  // namespace kordel
