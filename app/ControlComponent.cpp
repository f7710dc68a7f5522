// The component-stream view of a control.
#include "app/ControlComponent.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "toolkit/PublishedProperties.h"

namespace orb {

namespace {
// Gives the component stream a live view of a widget: the published values are asked of the widget
// and set on it directly, so no copy can go stale. A tab position is not a number the widget
// stores, so it is worked out from the focus chain. TabChain lists the siblings in order, TabOrder
// looks the control up there, and SetTabOrder rearranges that list and links it anew.
bool TabReachable(const QWidget& w) {
  return (w.focusPolicy() & Qt::TabFocus) != 0;
}

// The Tab-reachable children of `parent` in the order of the focus chain.
std::vector<QWidget*> TabChain(QWidget& parent) {
  std::vector<QWidget*> chain;
  // The focus chain is a ring through the whole window, so the walk ends on coming back to the
  // parent.
  for (QWidget* w = parent.nextInFocusChain(); w && w != &parent; w = w->nextInFocusChain()) {
    // The ring also passes through grandchildren and widgets elsewhere in the window; only direct
    // children count towards a position.
    if (w->parentWidget() == &parent && TabReachable(*w) &&
        std::find(chain.begin(), chain.end(), w) == chain.end()) {
      chain.push_back(w);
    }
  }
  return chain;
}
}  // namespace

TControlComponent::TControlComponent(TComponent* owner, QWidget* control,
                                     std::string_view className)
    : TComponent(owner), FControl(control), FClassName(className) {
  SetName(control->objectName().toStdString());
}

const TPublishedProperties& TControlComponent::ClassProperties() {
  using P = TPublished<TControlComponent>;
  using C = TControlComponent;
  static const TPublishedProperties props(
      &TComponent::ClassProperties(), {
                                          P::Integer<&C::Left, &C::SetLeft>("Left"),
                                          P::Integer<&C::Top, &C::SetTop>("Top"),
                                          P::Integer<&C::Width, &C::SetWidth>("Width"),
                                          P::Integer<&C::Height, &C::SetHeight>("Height"),
                                          P::Boolean<&C::Enabled, &C::SetEnabled>("Enabled", true),
                                          P::Boolean<&C::Visible, &C::SetVisible>("Visible", true),
                                          P::Integer<&C::TabOrder, &C::SetTabOrder>("TabOrder"),
                                      });
  return props;
}

std::int32_t TControlComponent::Left() const {
  return FControl->x();
}
void TControlComponent::SetLeft(std::int32_t value) {
  // A move sets both coordinates, so the current top is handed back unchanged.
  FControl->move(value, FControl->y());
}
std::int32_t TControlComponent::Top() const {
  return FControl->y();
}
void TControlComponent::SetTop(std::int32_t value) {
  FControl->move(FControl->x(), value);
}
std::int32_t TControlComponent::Width() const {
  return FControl->width();
}
void TControlComponent::SetWidth(std::int32_t value) {
  FControl->resize(value, FControl->height());
}
std::int32_t TControlComponent::Height() const {
  return FControl->height();
}
void TControlComponent::SetHeight(std::int32_t value) {
  FControl->resize(FControl->width(), value);
}
bool TControlComponent::Enabled() const {
  // This is also false while the parent is disabled, even if the control itself was never switched
  // off.
  return FControl->isEnabled();
}
void TControlComponent::SetEnabled(bool value) {
  FControl->setEnabled(value);
}
bool TControlComponent::Visible() const {
  return !FControl->isHidden();
}
void TControlComponent::SetVisible(bool value) {
  FControl->setVisible(value);
}

std::int32_t TControlComponent::TabOrder() const {
  QWidget* parent = FControl->parentWidget();
  if (!parent) return -1;
  const std::vector<QWidget*> chain = TabChain(*parent);
  const auto at = std::find(chain.begin(), chain.end(), FControl);
  return at == chain.end() ? -1 : static_cast<std::int32_t>(at - chain.begin());
}

void TControlComponent::SetTabOrder(std::int32_t value) {
  QWidget* parent = FControl->parentWidget();
  if (!parent || !TabReachable(*FControl)) return;
  std::vector<QWidget*> chain = TabChain(*parent);
  // The control is taken out first, so the index counts among the others: moving A to 2 in A, B, C
  // gives B, C, A.
  std::erase(chain, FControl);
  // With two others left the range is 0 to 2, so 7 becomes 2 and -1 becomes 0.
  const auto index = std::clamp<std::int32_t>(value, 0, static_cast<std::int32_t>(chain.size()));
  chain.insert(chain.begin() + index, FControl);
  // Each call puts the second widget right after the first, so the pairs must be linked from front
  // to back.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace orb
