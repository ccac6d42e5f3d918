// Pages shown one at a time, with Back and Forward buttons and the page's number in a label.
// Back on the first page and Forward on the last page in reach do nothing.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace sx {

struct PagerDesign {
  QString back = QStringLiteral("Command3");  // object names and captions
  QString backCaption = QStringLiteral("<<-----");
  QString forward = QStringLiteral("Command4");
  QString forwardCaption = QStringLiteral("----->>");
  QString number = QStringLiteral("Label1");
  int firstNumber = 1;  // what the label shows on the first page
  // How many pages, from the first, Back and Forward reach (0: all); pages past them are kept
  // but never paged to.
  int pagesInReach = 0;
};

// Whether a page is kept out of view: a pager's page past its reach is never brought forward,
// not even to point at a control at fault.
bool KeptOutOfView(const QWidget* page);

class Pager : public QObject {
  Q_OBJECT
 public:
  // `pages` become the stack's pages, in order.
  Pager(const std::vector<QWidget*>& pages, const PagerDesign& design, QWidget* parent);

  QStackedWidget* stack() const { return stack_; }
  QPushButton* back() const { return back_; }
  QPushButton* forward() const { return forward_; }
  QLabel* number() const { return number_; }
  int current() const;
  void show(int page);

 private:
  void shown(int page);

  QStackedWidget* stack_;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QLabel* number_ = nullptr;
  int firstNumber_;
  int pagesInReach_;
};

}  // namespace sx
