// What the pupil did and what came out, said to a screen reader at the moment
// it happens: a chosen isotope, a run's start and end, each closed interval,
// the fitted result.
#pragma once

#include <QWidget>

class QString;

// Says `message` after whatever the screen reader is saying now (the echo of
// the key that caused it), at the control that has the focus, without taking
// the focus from it. While another program has the focus nothing is said.
void announce(const QString& message);

// Where Qt has no announcement of its own, the message is carried by a
// notification of no size in the window, which a screen reader speaks each
// time it appears.
class SpokenNotification : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};
