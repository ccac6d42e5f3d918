#include "common/frame/pager.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

namespace sx {

namespace {

const char kOutOfView[] = "keptOutOfView";

}  // namespace

bool KeptOutOfView(const QWidget* page) {
  return page->property(kOutOfView).toBool();
}

Pager::Pager(const std::vector<QWidget*>& pages, const PagerDesign& design, QWidget* parent)
    : QObject(parent),
      stack_(new QStackedWidget(parent)),
      firstNumber_(design.firstNumber),
      pagesInReach_(design.pagesInReach) {
  // The pages first, so Tab reaches their controls before the buttons below them.
  for (QWidget* page : pages) {
    if (pagesInReach_ > 0 && stack_->count() >= pagesInReach_) page->setProperty(kOutOfView, true);
    stack_->addWidget(page);
  }
  back_ = new QPushButton(design.backCaption, parent);
  forward_ = new QPushButton(design.forwardCaption, parent);
  number_ = new QLabel(parent);
  back_->setObjectName(design.back);
  forward_->setObjectName(design.forward);
  number_->setObjectName(design.number);
  number_->setAlignment(Qt::AlignCenter);
  connect(back_, &QPushButton::clicked, this, [this] { show(current() - 1); });
  connect(forward_, &QPushButton::clicked, this, [this] { show(current() + 1); });
  // A page brought forward any other way (a refused save) shows its number too.
  connect(stack_, &QStackedWidget::currentChanged, this, [this](int page) { shown(page); });
  shown(0);
}

int Pager::current() const {
  return stack_->currentIndex();
}

void Pager::show(int page) {
  const int reach = pagesInReach_ > 0 ? std::min(pagesInReach_, stack_->count()) : stack_->count();
  if (page < 0 || page >= reach) return;
  stack_->setCurrentIndex(page);
}

void Pager::shown(int page) {
  number_->setText(QString::number(firstNumber_ + page));
}

}  // namespace sx
