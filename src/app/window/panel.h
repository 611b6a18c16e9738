// Panel: a frame whose position is kept in twips, halves included.
#pragma once

#include <QFrame>

class Panel : public QFrame {
    Q_OBJECT

public:
    Panel(float leftTwips, float topTwips, float widthTwips, float heightTwips, QWidget* parent);

    // Position and size in twips, halves kept; QWidget's x(), y(), width()
    // and height() are the whole pixels the panel is shown at.
    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void setLeft(float twips);
    void setTop(float twips);

private:
    float m_left;
    float m_top;
    float m_width;
    float m_height;
};
