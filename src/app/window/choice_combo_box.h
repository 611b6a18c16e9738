// ChoiceComboBox: an editable drop-down combo box whose Click is a choice from
// its list, with the mouse or with the arrow keys, and never typing.
#pragma once

#include <QComboBox>

class ChoiceComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceComboBox(QWidget* parent = nullptr);

    // The list index of the current item, -1 when none is chosen.
    int ListIndex() const { return currentIndex(); }
    // Sets the text of the edit field.
    void setText(const QString& text);
    // Appends an item to the list; the edit field keeps its text, where
    // QComboBox::addItem would show the first item of an empty list.
    void AddItem(const QString& item);
    // Makes item `index` the current one; the edit field keeps its text.
    void setListIndex(int index);
    // Gives item `index` the words a screen reader reads for it; the edit
    // field keeps its text, where Qt would show the item's if it is current.
    void setSpokenText(int index, const QString& words);
    // Removes all items and empties the edit field, where QComboBox::clear
    // leaves the field's text.
    void Clear();

signals:
    // The user chose an item of the list.
    void Click();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_typing = false;
    friend class TypingGuard;
};
