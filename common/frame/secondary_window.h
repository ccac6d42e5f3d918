// A secondary window that shows no fields (an about or note window): opened from an editor
// window with EditorWindow::openSecondary, it unloads itself and shows that window again when
// closed. Editor windows that edit fields take an owner in EditorWindow instead.
#pragma once

#include <QPointer>
#include <QWidget>

namespace sx {

class SecondaryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SecondaryWindow(QWidget* owner, QWidget* parent = nullptr);

  QWidget* owner() const { return owner_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace sx
