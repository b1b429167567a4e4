// The handlers of the menu "Настройки" and of the step box. The settings structure holds the
// state; each handler sets its items' check marks from it, whatever the click toggled.
#include "model/Numbers.h"
#include "model/Objects.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Language.h"
#include "ui/main/Main.h"
#include "ui/main/StepItems.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QToolBar>

namespace kordel {

namespace {

// The item of the step in use, the last one (1 mm) should the step be none of them.
int currentStepItem(Real48 Shag) {
    for (int i = 0; i < kStepItemCount; ++i) {
        if (sameBits(Real48(kStepItems[i].value), Shag)) return i;
    }
    return kStartStepItem;
}

}  // namespace

void TForm3::N4Click() {
    settings.angleUnit = AngleUnit::Radians;
    N4->setChecked(true);
    N5->setChecked(false);
    N2->setChecked(false);
}

void TForm3::N5Click() {
    settings.angleUnit = AngleUnit::DegMinSec;
    N4->setChecked(false);
    N5->setChecked(true);
    N2->setChecked(false);
}

void TForm3::N2Click() {
    settings.angleUnit = AngleUnit::DegMinTenths;
    N4->setChecked(false);
    N5->setChecked(false);
    N2->setChecked(true);
}

void TForm3::N27Click() {
    settings.resultants = false;
    N27->setChecked(true);
    N26->setChecked(false);
}

void TForm3::N26Click() {
    settings.resultants = true;
    N27->setChecked(false);
    N26->setChecked(true);
}

void TForm3::N20Click() {
    settings.planeCaptions = !settings.planeCaptions;
    N20->setChecked(settings.planeCaptions);
    showPlaneCaptions(settings.planeCaptions);
}

void TForm3::N37Click() {
    settings.toolBar = !settings.toolBar;
    N37->setChecked(settings.toolBar);
    ToolBar1->setVisible(settings.toolBar);
    StrengthToolBar->setVisible(settings.toolBar);
    relayout();
}

void TForm3::N38Click() {
    settings.statusBars = !settings.statusBars;
    N38->setChecked(settings.statusBars);
    StatusBar1->setVisible(settings.statusBars);
    StatusBar2->setVisible(settings.statusBars);
    relayout();
}

// A plane can be hidden only while the other one's item is checked, so one view always shows.
void TForm3::N41Click() {
    if (settings.horizontalPlane && settings.verticalPlane) {
        settings.horizontalPlane = false;
    } else {
        settings.horizontalPlane = true;
    }
    N41->setChecked(settings.horizontalPlane);
    showPlane(/*vertical=*/false, settings.horizontalPlane);
    relayout();
}

void TForm3::N42Click() {
    if (settings.horizontalPlane && settings.verticalPlane) {
        settings.verticalPlane = false;
    } else {
        settings.verticalPlane = true;
    }
    N42->setChecked(settings.verticalPlane);
    showPlane(/*vertical=*/true, settings.verticalPlane);
    relayout();
}

void TForm3::N45Click() {
    settings.legend = !settings.legend;
    N45->setChecked(settings.legend);
    showLegend(settings.legend);
}

void TForm3::N46Click() {
    settings.slopeDiagrams = !settings.slopeDiagrams;
    N46->setChecked(settings.slopeDiagrams);
    repaintViews();
}

void TForm3::N47Click() {
    settings.deflectionDiagrams = !settings.deflectionDiagrams;
    N47->setChecked(settings.deflectionDiagrams);
    repaintViews();
}

void TForm3::N48Click() {
    settings.momentDiagrams = !settings.momentDiagrams;
    N48->setChecked(settings.momentDiagrams);
    repaintViews();
}

namespace {

// What the window says when another language is chosen, in that language: the user who chose it
// reads it, and the window's own language is the other one until the next start.
QString languageChangeNote(Language chosen) {
    return chosen == Language::English
               ? QStringLiteral(
                     "The interface will be in English from the next start of the "
                     "program.")
               : QStringLiteral(
                     "Интерфейс будет на русском языке со следующего запуска "
                     "программы.");
}

}  // namespace

void TForm3::languageRussianClick() { chooseLanguage(Language::Russian); }

void TForm3::languageEnglishClick() { chooseLanguage(Language::English); }

void TForm3::chooseLanguage(Language chosen) {
    // The texts already made (the menus, the panels, the undo steps, the status bar) stay as they
    // are: the language changes at the next start, when every window is made in it.
    languageRussian->setChecked(chosen == Language::Russian);
    languageEnglish->setChecked(chosen == Language::English);
    storeLanguage(chosen);
    if (chosen != textLanguage()) dialogs().message(languageChangeNote(chosen));
}

void TForm3::shearDiagramsClick() {
    settings.shearDiagrams = !settings.shearDiagrams;
    shearDiagramsItem->setChecked(settings.shearDiagrams);
    repaintViews();
}

void TForm3::torqueDiagramsClick() {
    settings.torqueDiagrams = !settings.torqueDiagrams;
    torqueDiagramsItem->setChecked(settings.torqueDiagrams);
    repaintViews();
}

void TForm3::stressDiagramsClick() {
    settings.stressDiagrams = !settings.stressDiagrams;
    stressDiagramsItem->setChecked(settings.stressDiagrams);
    repaintViews();
}

void TForm3::ComboBox2Change() {
    // Typed text counts as a choice only when it is exactly one of the items; anything else
    // leaves the step as it was.
    const int index = ComboBox2->findText(ComboBox2->currentText(), Qt::MatchExactly);
    if (index >= 0 && index < kStepItemCount) model.Shag = kStepItems[index].value;
    writeStep();
}

void TForm3::ComboBox2Exit() {
    if (ComboBox2->findText(ComboBox2->currentText(), Qt::MatchExactly) >= 0) return;
    const int item = currentStepItem(model.Shag);
    ComboBox2->setCurrentIndex(item);
    ComboBox2->setEditText(ComboBox2->itemText(item));
}

void TForm3::relayout() {
    // Let the layouts give the view area its new size now, so the views are placed on it.
    if (QLayout* l = layout()) l->activate();
    if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();
    FormResize();
}

}  // namespace kordel
