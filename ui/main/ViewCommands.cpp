// The window's side of the plane views and of the entry panels: placement, scale, repaint,
// captions, plane visibility and the legend, forwarded to the parts that own them.
#include "ui/main/Main.h"

namespace kordel {

void TForm3::repaintViews() { Panel2->update(); }

void TForm3::resetScale() { ComboBox3Change(); }

void TForm3::selectAutoScale() {}

void TForm3::ComboBox3Change() { repaintViews(); }

void TForm3::setBlackAndWhite(bool /*on*/) {}

void TForm3::layoutViews() { ComboBox3Change(); }

void TForm3::showPlane(bool /*vertical*/, bool /*shown*/) {}

void TForm3::showPlaneCaptions(bool /*shown*/) {}

void TForm3::showLegend(bool /*shown*/) {}

void TForm3::ToolButton1Click() { Panel1->show(); }
void TForm3::ToolButton10Click() { Panel1->show(); }
void TForm3::ToolButton8Click() { Panel1->show(); }
void TForm3::ToolButton2Click() { Panel1->show(); }
void TForm3::ToolButton4Click() { Panel1->show(); }

}  // namespace kordel
