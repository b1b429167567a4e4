// The window's side of the plane views and of the entry panels: placement, scale, repaint,
// captions, plane visibility and the legend, forwarded to the parts that own them.
#include "ui/main/Main.h"

#include <QGroupBox>

#include "ui/main/EntryPanels.h"

namespace kordel {

void TForm3::repaintViews() { Panel2->update(); }

void TForm3::resetScale() { ComboBox3Change(); }

void TForm3::selectAutoScale() {}

void TForm3::ComboBox3Change() { repaintViews(); }

void TForm3::setBlackAndWhite(bool /*on*/) {}

void TForm3::layoutViews() { ComboBox3Change(); }

void TForm3::showPlane(bool /*vertical*/, bool /*shown*/) {}

void TForm3::showPlaneCaptions(bool /*shown*/) {}

// Panel1 is the entry panels (built so in buildBody); they keep N45 and settings.legend in step.
void TForm3::showLegend(bool shown) {
    auto* panels = static_cast<EntryPanels*>(Panel1);
    if (panels->GroupBox6->isHidden() == shown) panels->N45Click();
}

void TForm3::ToolButton1Click() { static_cast<EntryPanels*>(Panel1)->ToolButton1Click(); }
void TForm3::ToolButton10Click() { static_cast<EntryPanels*>(Panel1)->ToolButton10Click(); }
void TForm3::ToolButton8Click() { static_cast<EntryPanels*>(Panel1)->ToolButton8Click(); }
void TForm3::ToolButton2Click() { static_cast<EntryPanels*>(Panel1)->ToolButton2Click(); }
void TForm3::ToolButton4Click() { static_cast<EntryPanels*>(Panel1)->ToolButton4Click(); }

}  // namespace kordel
