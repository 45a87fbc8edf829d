#include "accessible_controls.h"

#include <QAccessibleWidget>

#include "clock_view.h"
#include "label_box.h"

namespace pamuroko::ui {

namespace {

class AccessibleLabel final : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(LabelBox* label) : QAccessibleWidget(label, label->accessibleRole()) {}

  QString text(QAccessible::Text t) const override {
    QString own = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !own.isEmpty()) return own;
    return label()->caption().trimmed().replace(u'\n', u' ');
  }

  QStringList actionNames() const override {
    if (role() == QAccessible::Button) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (role() == QAccessible::Button && action == pressAction())
      label()->activate();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  LabelBox* label() const { return static_cast<LabelBox*>(widget()); }
};

QAccessibleInterface* controlInterface(const QString&, QObject* object) {
  if (auto* label = qobject_cast<LabelBox*>(object)) return new AccessibleLabel(label);
  if (auto* clock = qobject_cast<ClockView*>(object)) return new QAccessibleWidget(clock, QAccessible::Clock);
  return nullptr;
}

}  // namespace

void installAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(controlInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace pamuroko::ui
