#include "app/window/choice_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

// The edit field of a choice combo box. Qt's combo box selects a list item
// whose text matches what was typed when Enter is pressed or the field loses
// the focus, and reports that as an activation. That is typing, not a choice:
// while the field handles those events the box ignores activations, and the
// list index is put back as it was.
class TypingGuard : public QLineEdit {
public:
    explicit TypingGuard(ChoiceComboBox* box) : QLineEdit(box), m_box(box) { }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            guarded([&] { QLineEdit::keyPressEvent(event); });
        else
            QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        guarded([&] { QLineEdit::focusOutEvent(event); });
    }

private:
    template <typename Handler> void guarded(Handler handle)
    {
        const int index = m_box->currentIndex();
        const bool wasTyping = m_box->m_typing;
        m_box->m_typing = true;
        handle();
        m_box->m_typing = wasTyping;
        if (m_box->currentIndex() != index) {
            const QString typed = text();
            m_box->setCurrentIndex(index);
            m_box->setEditText(typed);
        }
    }

    ChoiceComboBox* m_box;
};

ChoiceComboBox::ChoiceComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setLineEdit(new TypingGuard(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_typing)
            emit Click();
    });
}

void ChoiceComboBox::setText(const QString& text)
{
    setEditText(text);
}

void ChoiceComboBox::AddItem(const QString& item)
{
    // Qt makes the first item of an empty list the current one, which would
    // replace the text of the edit field.
    const QString text = currentText();
    addItem(item);
    setEditText(text);
}

void ChoiceComboBox::setListIndex(int index)
{
    const QString text = currentText();
    setCurrentIndex(index);
    setEditText(text);
}

void ChoiceComboBox::setSpokenText(int index, const QString& words)
{
    const QString text = currentText();
    setItemData(index, words, Qt::AccessibleTextRole);
    setEditText(text);
}

void ChoiceComboBox::Clear()
{
    clear();
    clearEditText();
}

void ChoiceComboBox::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel over the closed box is no choice from its list.
    event->ignore();
}
