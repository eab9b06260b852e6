/*
 * Stacks two arrow buttons and turns their clicks into one signed signal. The control holds no
 * number, so the receiver of stepped applies the direction and keeps the range.
 */
#include "shell/mask_stepper.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // Expanding in both directions shares the height equally: 22 pixels give 11 per arrow.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

MaskStepper::MaskStepper(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* up = arrowButton(this, Qt::UpArrow, "up");
    QToolButton* down = arrowButton(this, Qt::DownArrow, "down");
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

} // namespace shell
