// The class view: the window on the teacher's projector that gathers the
// pupils' half-lives, one isotope at a time, as a picture, a list and a
// summary. It runs as a process of its own (korvelix --class), so that
// nothing that reaches it touches a pupil's run.
#pragma once

#include "classroom/class_code.h"
#include "classroom/class_round.h"

#include <QWidget>

#include <functional>
#include <optional>

class ClassPicture;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;

class ClassView : public QWidget {
    Q_OBJECT

public:
    // Asks the teacher a yes-or-no question; true for yes.
    using Confirm = std::function<bool(const QString& question)>;
    // Says words to a screen reader, after what it is saying now.
    using Announce = std::function<void(const QString& words)>;

    ClassView(const ClassCode& code, Confirm confirm, QWidget* parent = nullptr);

    // The address a pupil types where the network hides the view.
    void setAddress(const QString& host, quint16 port);
    // Where the desktop can speak: the isotope and summary, said as they
    // change under the keys, and each result as it arrives, which a screen
    // reader does not say of itself.
    void setAnnounce(Announce announce) { m_announce = std::move(announce); }
    // Says where the address would stand that every port is taken.
    void showNoFreePort();

    // A result that has passed the parser; redrawn at once if it is new.
    ClassConfirmation addResult(const ClassResultMessage& result);

    const ClassRound& round() const { return m_round; }
    // The row of the isotope table on show, if any result has come.
    std::optional<std::uint8_t> shownIsotope() const { return m_isotope; }
    // The summary line as it stands under the code.
    QString summaryText() const;
    QMenu* menu() const { return m_menu; }

    void copyResults();
    void copyPicture();
    // Deletes the selected result after the teacher has said yes.
    void deleteSelected();
    // Forgets all results, after the teacher has said yes.
    void startNewRound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum Words { Shown, Spoken };
    QString summary(Words words) const;
    void buildMenu();
    void stepIsotope(int by);
    // Qt tells a screen reader of the list's current result only as the row
    // changes, not as the list takes the keyboard; and of the summary only
    // with the list, which the screen reader names but once.
    void sayResultAndSummary();
    // The list made anew, then the texts beside it.
    void refresh();
    // The summary, the isotope's name and the picture, the list as it is.
    void refreshTexts();
    QListWidgetItem* appendItem(const NumberedResult& numbered);
    static QString spokenResult(const NumberedResult& numbered);
    std::uint16_t selectedNumber() const;

    ClassCode m_code;
    Confirm m_confirm;
    Announce m_announce;
    ClassRound m_round;
    std::optional<std::uint8_t> m_isotope;
    QLabel* m_codeLabel = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLabel* m_isotopeLabel = nullptr;
    QLabel* m_summaryLabel = nullptr;
    ClassPicture* m_picture = nullptr;
    QListWidget* m_list = nullptr;
    QMenu* m_menu = nullptr;
};
