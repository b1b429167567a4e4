// The window's side of the plane views and of the entry panels: placement, scale, repaint,
// captions, plane visibility and the legend, forwarded to the parts that own them.
#include "ui/main/EntryPanels.h"
#include "ui/main/Main.h"
#include "ui/main/StrengthPanels.h"
#include "ui/main/StrengthWindow.h"
#include "ui/main/SummaryWindow.h"
#include "ui/views/PlaneViews.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>

namespace kordel {

// The views' scale box joins the tool bar between the two gaps after the step box; the readout
// writes the lower status bar.
void TForm3::joinViews() {
    QComboBox* scaleBox = Panel2->ComboBox3;
    // The box is hidden until placed, which would leave its tool bar action hidden too.
    ToolBar1->insertWidget(scaleBoxSlot_, scaleBox)->setVisible(true);
    Panel2->statusText = [this](int panel, const QString& text) {
        StatusBar2->setPanelText(panel, text);
    };
    // The further diagrams' values under the pointer, after the readout's panels.
    Panel2->furtherText = [this](const QString& text) {
        if (text.isEmpty() && !StatusBar2->findChild<QLabel*>(QStringLiteral("FurtherReadout"))) {
            return;
        }
        StatusBar2->trailingLabel(QStringLiteral("FurtherReadout"))->setText(text);
    };
}

void TForm3::repaintViews() {
    Panel2->repaintViews();
    // Results discarded, or the shaft changed since: say so there too.
    if (summaryWindow) summaryWindow->follow();
    if (strengthWindow) strengthWindow->follow();
    Panel1->followShaft();  // the supports' stiffness and the weight after an undo, a file
    if (strengthPanels) strengthPanels->showShaft(model.shaft);  // a shaft opened or undone
}

void TForm3::summaryItemClick() {
    summaryWindow->show();
    summaryWindow->raise();
    summaryWindow->activateWindow();
}

void TForm3::strengthItemClick() {
    strengthWindow->gradeChanged();  // the table may have been edited since
    strengthWindow->show();
    strengthWindow->raise();
    strengthWindow->activateWindow();
}

void TForm3::resetScale() { Panel2->resetScale(); }

// Start-up selects "Авто" without applying it: the first layout applies it.
void TForm3::selectAutoScale() {
    const QSignalBlocker quiet(Panel2->ComboBox3);
    Panel2->ComboBox3->setCurrentIndex(0);
}

void TForm3::ComboBox3Change() { Panel2->ComboBox3Change(); }

void TForm3::setBlackAndWhite(bool on) { Panel2->BlackAndWhite = on; }

void TForm3::layoutViews() { Panel2->FormResize(); }

void TForm3::showPlane(bool vertical, bool shown) { Panel2->setPlaneShown(vertical, shown); }

void TForm3::showPlaneCaptions(bool shown) { Panel2->setCaptionsShown(shown); }

// The entry panels keep N45 and settings.legend in step.
void TForm3::showLegend(bool shown) {
    if (Panel1->GroupBox6->isHidden() == shown) Panel1->N45Click();
}

void TForm3::ToolButton1Click() { Panel1->ToolButton1Click(); }
void TForm3::ToolButton10Click() { Panel1->ToolButton10Click(); }
void TForm3::ToolButton8Click() { Panel1->ToolButton8Click(); }
void TForm3::ToolButton2Click() { Panel1->ToolButton2Click(); }
void TForm3::ToolButton4Click() { Panel1->ToolButton4Click(); }
void TForm3::extraSupportPanelClick() { Panel1->extraSupportPanelClick(); }
void TForm3::distributedLoadPanelClick() { Panel1->distributedLoadPanelClick(); }
void TForm3::massPanelClick() { Panel1->massPanelClick(); }
void TForm3::supportStiffnessPanelClick() { Panel1->supportStiffnessPanelClick(); }

}  // namespace kordel
