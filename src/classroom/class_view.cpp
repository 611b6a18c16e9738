/*
 * Runs the class window. ClassRound holds the results, and m_isotope picks the isotope whose
 * results the list, picture and labels show. refresh rebuilds the list, then refreshTexts sets the
 * labels, the list's accessible texts and the picture. Results arrive through addResult. Keys on
 * the list go through eventFilter, and the context menu reaches the same handlers. Each list item
 * stores its result number under Qt::UserRole, and selectedNumber reads it back to keep the
 * selection across rebuilds.
 */
#include "classroom/class_view.h"

#include "app/runtime/isotope_table.h"
#include "app/runtime/number_text.h"
#include "app/window/clipboard_table.h"
#include "classroom/class_picture.h"
#include "classroom/class_statistics.h"
#include "classroom/class_table.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// Sizes in the layout's pixels of a 1024 x 768 screen, for the back of a room.
constexpr int CodePixels = 44;
constexpr int TitlePixels = 26;
constexpr int SummaryPixels = 22;
constexpr int ListPixels = 19;
constexpr int ListWidth = 240;

// Always one decimal: 61 gives "61.0".
QString tenths(double value)
{
    return QString::fromStdString(FormatNumber(value, "0.0"));
}

QString seconds(double value)
{
    return QString::fromStdString(wholeOrTenthText(value));
}

// The label is parented to parent, so Qt deletes it with that widget.
QLabel* labelOfSize(int pixels, bool bold, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Nothing a label shows comes as rich text: a code, numbers and our words.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

ClassView::ClassView(const ClassCode& code, Confirm confirm, QWidget* parent) :
    QWidget(parent), m_code(code), m_confirm(std::move(confirm))
{
    // With no Confirm given, a Yes/No message box asks, titled with the application name.
    if (!m_confirm) {
        m_confirm = [this](const QString& question) {
            return QMessageBox::question(this, QApplication::applicationName(), question)
                == QMessageBox::Yes;
        };
    }
    const QString codeText = QString::fromStdString(m_code.text());
    // The title carries the code too: a screen reader says it as the view opens.
    setWindowTitle(tr("Class %1: KORVELIX class results").arg(codeText));
    m_codeLabel = labelOfSize(CodePixels, true, this);
    m_codeLabel->setText(tr("Class %1").arg(codeText));
    m_addressLabel = labelOfSize(SummaryPixels, false, this);
    m_isotopeLabel = labelOfSize(TitlePixels, true, this);
    m_summaryLabel = labelOfSize(SummaryPixels, false, this);
    m_picture = new ClassPicture(this);
    m_list = new QListWidget(this);
    QFont listFont = m_list->font();
    listFont.setPixelSize(ListPixels);
    m_list->setFont(listFont);
    m_list->setFixedWidth(ListWidth);
    // The filter sees the list's key presses and focus-ins before the list acts on them; the focus
    // proxy passes focus given to the view on to the list.
    m_list->installEventFilter(this);
    setFocusProxy(m_list);
    // Only the selection changes here, so the picture is redrawn with the same results and the new
    // selected number.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (m_isotope)
            m_picture->show(*m_isotope, m_round.resultsOf(*m_isotope), selectedNumber());
    });

    auto* header = new QHBoxLayout;
    header->addWidget(m_codeLabel);
    header->addStretch();
    header->addWidget(m_addressLabel, 0, Qt::AlignBottom);
    auto* body = new QHBoxLayout;
    // Stretch 1 gives the picture all width the fixed-width list leaves.
    body->addWidget(m_picture, 1);
    body->addWidget(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_isotopeLabel);
    layout->addWidget(m_summaryLabel);
    layout->addLayout(body, 1);
    // refresh runs with no isotope yet, which shows "No results yet" and an empty picture.
    buildMenu();
    refresh();
}

void ClassView::setAddress(const QString& host, quint16 port)
{
    m_addressLabel->setText(tr("Address: %1  port %2").arg(host).arg(port));
}

void ClassView::showNoFreePort()
{
    m_addressLabel->setText(tr("No free port: close another class view"));
}

ClassConfirmation ClassView::addResult(const ClassResultMessage& result)
{
    // AlreadyHeld and RoundFull leave the view unchanged and go back to the sender as they are.
    const ClassConfirmation confirmation = m_round.add(result);
    if (confirmation.status != ConfirmationStatus::Numbered)
        return confirmation;
    if (!m_isotope) {
        // The first: the list is made, and Qt tells a screen reader of the
        // row it selects.
        m_isotope = result.isotope;
        refresh();
        return confirmation;
    }
    // Added to the list, not the list made anew, which a screen reader
    // would take for the keyboard's result said again.
    const NumberedResult numbered{confirmation.number, result};
    // A result of another isotope is not listed; refreshTexts still updates the "isotope n of m"
    // count.
    if (result.isotope == *m_isotope)
        appendItem(numbered);
    refreshTexts();
    if (m_announce)
        m_announce(spokenResult(numbered));
    return confirmation;
}

QString ClassView::summaryText() const
{
    return summary(Shown);
}

// For example, take results 150 ± 5 and 160 ± 3 and a program half-life of 153. Only 160 misses (7
// > 3), and the mean is 155.0. The deviation is sqrt(50) ≈ 7.1 and the error 7.07 / sqrt(2) ≈ 5.0,
// giving "1 of 2 miss 153 s" and "mean 155.0 ± 5.0 s (standard error), standard deviation 7.1 s".
QString ClassView::summary(Words words) const
{
    if (!m_isotope)
        return tr("No results yet");
    const float program = IsotopeTable[*m_isotope].HalfLife;
    const ClassSummary figures = summarize(m_round.resultsOf(*m_isotope), program);
    // The spoken words name the unit and the sign: a screen reader may say
    // "s" as a letter and pass over "±" at its lower punctuation levels.
    const bool spoken = words == Spoken;
    const QString misses = (spoken ? tr("%1 of %2 miss %3 seconds") : tr("%1 of %2 miss %3 s"))
                               .arg(figures.misses)
                               .arg(figures.count)
                               .arg(seconds(program));
    // A single result has no standard error, so only the mean is given.
    if (!figures.standardError)
        return misses + QLatin1Char('\n')
            + (spoken ? tr("mean %1 seconds") : tr("mean %1 s")).arg(tenths(figures.mean));
    return misses + QLatin1Char('\n')
        + (spoken ? tr("mean %1 plus or minus %2 seconds (standard error), standard "
                       "deviation %3 seconds")
                  : tr("mean %1 ± %2 s (standard error), standard deviation %3 s"))
              .arg(tenths(figures.mean), tenths(*figures.standardError),
                  tenths(*figures.standardDeviation));
}

// Copies every result of the round, of all isotopes, not only the one on show; header words pass
// through tr to follow the view's language.
void ClassView::copyResults()
{
    const auto word = [](const QString& text) { return text.toStdString(); };
    const ClassTableWords words{word(tr("result")), word(tr("isotope")), word(tr("half-life [s]")),
        word(tr("uncertainty [s]")), word(tr("intervals")), word(tr("A [counts/s]")),
        word(tr("B [1/s]"))};
    QGuiApplication::clipboard()->setMimeData(
        tableMimeData(classResultsTable(m_round.results(), words, desktopNumberWriter())));
}

void ClassView::copyPicture()
{
    QGuiApplication::clipboard()->setMimeData(pictureMimeData(m_picture));
}

void ClassView::deleteSelected()
{
    const std::uint16_t number = selectedNumber();
    // Number 0 means no current item, so nothing is asked.
    if (number == 0 || !m_confirm(tr("Delete result %1?").arg(number)))
        return;
    // The row is kept so that the result below the deleted one, which moves up into it, becomes
    // selected.
    const int row = m_list->currentRow();
    m_round.remove(number);
    // When the shown isotope loses its last result, the view moves to the first isotope in table
    // order that still has one, or to none.
    if (m_isotope && m_round.resultsOf(*m_isotope).empty()) {
        const auto left = m_round.isotopesWithResults();
        m_isotope = left.empty() ? std::nullopt : std::optional(left.front());
    }
    refresh();
    // Deleting the last row selects the new last; with an empty list the row becomes -1, no row.
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

void ClassView::startNewRound()
{
    // Asks only when results would be lost; the count picks the plural form through %n.
    if (!m_round.results().empty()
        && !m_confirm(tr("Start a new round? The %n result(s) of this round will be forgotten.",
            nullptr, static_cast<int>(m_round.results().size()))))
        return;
    m_round.startNewRound();
    // With no isotope shown, the next result takes addResult's first-result path.
    m_isotope.reset();
    refresh();
}

bool ClassView::eventFilter(QObject* watched, QEvent* event)
{
    // After Qt's own word of the list's focus, which names no result.
    if (watched == m_list && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &ClassView::sayResultAndSummary);
    // Other objects' events and the list's other events go to the base class.
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The combination includes modifiers and is compared exactly, so Shift+Left is not Left, and
    // Ctrl+Shift+C is not Ctrl+C.
    const QKeyCombination combination = key->keyCombination();
    if (combination == QKeyCombination(Qt::Key_Left)
        || combination == QKeyCombination(Qt::Key_PageUp))
        stepIsotope(-1);
    else if (combination == QKeyCombination(Qt::Key_Right)
        || combination == QKeyCombination(Qt::Key_PageDown))
        stepIsotope(1);
    else if (combination == QKeyCombination(Qt::Key_Delete))
        deleteSelected();
    else if (combination == QKeyCombination(Qt::ControlModifier, Qt::Key_C))
        copyResults();
    else if (combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C))
        copyPicture();
    else if (combination == QKeyCombination(Qt::Key_Menu)
        || combination == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        // With no mouse position, the menu opens at the list's centre, and its first action is
        // made active so arrows and Enter work at once.
        m_menu->popup(m_list->mapToGlobal(m_list->rect().center()));
        m_menu->setActiveAction(m_menu->actions().constFirst());
    } else
        return QWidget::eventFilter(watched, event);
    // Handled keys stop here, so Left, Right, Page Up and Page Down do not also move the list's
    // selection.
    return true;
}

void ClassView::closeEvent(QCloseEvent* event)
{
    // The view keeps nothing on disk: closing it ends the round.
    if (!m_round.results().empty()
        && !m_confirm(tr("Close the class view? Its %n result(s) will be forgotten.", nullptr,
            static_cast<int>(m_round.results().size())))) {
        // Ignoring the event keeps the window open with its results.
        event->ignore();
        return;
    }
    event->accept();
}

void ClassView::buildMenu()
{
    m_menu = new QMenu(this);
    const auto entry
        = [this](const QString& text, QKeySequence keys, void (ClassView::*handler)()) {
              QAction* action = m_menu->addAction(text);
              connect(action, &QAction::triggered, this, handler);
              // The keys are the list's, seen by the filter; the menu only shows them.
              action->setShortcut(keys);
              // Under WidgetShortcut the shortcut is active only while the menu has focus, so it
              // does not also fire beside the filter while the list has focus.
              action->setShortcutContext(Qt::WidgetShortcut);
              action->setShortcutVisibleInContextMenu(true);
          };
    entry(tr("Copy results"), QKeySequence(Qt::CTRL | Qt::Key_C), &ClassView::copyResults);
    entry(tr("Copy picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        &ClassView::copyPicture);
    entry(tr("Delete result"), QKeySequence(Qt::Key_Delete), &ClassView::deleteSelected);
    // New round has no key: an empty sequence only labels nothing.
    entry(tr("New round"), QKeySequence(), &ClassView::startNewRound);
    // With CustomContextMenu the list emits the request with a point in viewport coordinates,
    // hence viewport()->mapToGlobal.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { m_menu->popup(m_list->viewport()->mapToGlobal(at)); });
}

void ClassView::stepIsotope(int by)
{
    const auto isotopes = m_round.isotopesWithResults();
    // Stepping needs an isotope on show and another to go to.
    if (!m_isotope || isotopes.size() < 2)
        return;
    const auto at = std::ranges::find(isotopes, *m_isotope) - isotopes.begin();
    const auto count = static_cast<std::ptrdiff_t>(isotopes.size());
    // Adding count keeps the left operand non-negative, since % of a negative number is negative
    // in C++. With rows {0, 2, 4}, showing 0 and by = -1: at = 0, (0 - 1 + 3) % 3 = 2, row 4.
    m_isotope = isotopes[static_cast<std::size_t>((at + by + count) % count)];
    refresh();
    // Each isotope opens on its first result.
    m_list->setCurrentRow(0);
    // Focus stays on the same list, so nothing is said of the new isotope unless it is announced
    // here.
    if (m_announce)
        m_announce(m_list->accessibleName() + QLatin1Char('\n') + m_list->accessibleDescription());
}

void ClassView::sayResultAndSummary()
{
    // Checked again because focus may have left between the timer's start and now, and an empty
    // list has no row.
    if (!m_list->hasFocus() || m_list->currentRow() < 0)
        return;
    // A focus event for the current child makes the screen reader say that item's text.
    QAccessibleEvent result(m_list, QAccessible::Focus);
    result.setChild(m_list->currentRow());
    QAccessible::updateAccessibility(&result);
    if (m_announce)
        m_announce(m_list->accessibleDescription());
}

std::uint16_t ClassView::selectedNumber() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // Result numbers start at 1, so 0 never names a result.
    return item ? static_cast<std::uint16_t>(item->data(Qt::UserRole).toUInt()) : 0;
}

QString ClassView::spokenResult(const NumberedResult& numbered)
{
    // The program's half-life from IsotopeTable is used, not the data book's.
    const float program = IsotopeTable[numbered.result.isotope].HalfLife;
    return (missesHalfLife(numbered.result, program)
            ? tr("Result %1: %2 plus or minus %3 seconds, misses %4 seconds")
            : tr("Result %1: %2 plus or minus %3 seconds, holds %4 seconds"))
        .arg(numbered.number)
        .arg(tenths(numbered.result.halfLife), tenths(numbered.result.uncertainty),
            seconds(program));
}

QListWidgetItem* ClassView::appendItem(const NumberedResult& numbered)
{
    const auto& [number, result] = numbered;
    // Giving m_list as parent appends the item to the list.
    auto* item = new QListWidgetItem(
        tr("%1:  %2 ± %3 s").arg(number).arg(tenths(result.halfLife), tenths(result.uncertainty)),
        m_list);
    item->setData(Qt::UserRole, number);
    // Red marks a range that misses the program's half-life, by the same rule the summary counts.
    if (missesHalfLife(result, IsotopeTable[result.isotope].HalfLife))
        item->setForeground(QColor(200, 0, 0));
    // The spoken text replaces "±" and "s" with words.
    item->setData(Qt::AccessibleTextRole, spokenResult(numbered));
    return item;
}

void ClassView::refresh()
{
    // Read before the list is cleared, and by number, not row, so the same result stays selected
    // if it is still listed.
    const std::uint16_t selected = selectedNumber();
    m_list->clear();
    if (m_isotope) {
        for (const NumberedResult& numbered : m_round.resultsOf(*m_isotope)) {
            QListWidgetItem* item = appendItem(numbered);
            if (numbered.number == selected)
                m_list->setCurrentItem(item);
        }
        // A result is selected from the first on, so that a screen reader
        // says which as the list takes the keyboard, and Down goes on to the
        // second.
        if (m_list->currentItem() == nullptr)
            m_list->setCurrentRow(0);
    }
    refreshTexts();
}

void ClassView::refreshTexts()
{
    m_summaryLabel->setText(summaryText());
    m_list->setAccessibleDescription(summary(Spoken));
    if (!m_isotope) {
        m_isotopeLabel->clear();
        // Isotope 0 with no results and no selection: an empty picture.
        m_picture->show(0, {}, 0);
        m_list->setAccessibleName(tr("Results"));
        return;
    }
    // listText is turned into a QString with its explicit size.
    const QString name = QString::fromUtf8(IsotopeTable[*m_isotope].listText.data(),
        static_cast<qsizetype>(IsotopeTable[*m_isotope].listText.size()));
    const auto isotopes = m_round.isotopesWithResults();
    // A lone isotope shows its name alone; with more, its place among isotopes with results, as in
    // "isotope 2 of 3".
    m_isotopeLabel->setText(isotopes.size() < 2
            ? name
            : tr("%1   (isotope %2 of %3: arrow keys)")
                  .arg(name)
                  .arg(std::ranges::find(isotopes, *m_isotope) - isotopes.begin() + 1)
                  .arg(isotopes.size()));
    m_list->setAccessibleName(tr("Results of %1").arg(name));
    m_picture->show(*m_isotope, m_round.resultsOf(*m_isotope), selectedNumber());
}
