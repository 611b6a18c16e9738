// CaptionButton: a push button whose caption wraps onto several lines when it
// is wider than the button, as "EMPTY COUNTER" must.
#pragma once

#include <QPushButton>

class CaptionButton : public QPushButton {
    Q_OBJECT

public:
    CaptionButton(const QString& caption, QWidget* parent);

    // Where the caption is drawn, wrapped and centred: the contents rectangle
    // the style gives the button.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
