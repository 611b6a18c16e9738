// CaptionButton: a push button whose caption wraps onto several lines when it
// is wider than the button, as "EMPTY COUNTER" must.
#pragma once

#include <QPushButton>

class CaptionButton : public QPushButton {
    Q_OBJECT

public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
