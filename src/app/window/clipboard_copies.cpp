// Taking the measurement along: the data as a table and the graph as a
// picture, onto the desktop's clipboard, by keys or by the copy menu. The
// program writes no file; the clipboard is its one way out.
#include "app/window/form1.h"

#include "app/window/clipboard_table.h"
#include "graph/plot_surface.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

void Form1::copyData()
{
    auto word = [](const QString& text) { return text.toStdString(); };
    const TableWords words{{word(tr("t [s]")), word(tr("counts")), word(tr("interval length [s]")),
                               word(tr("interval middle [s]")), word(tr("count rate [counts/s]")),
                               word(tr("rate error [counts/s]"))},
        {word(tr("half-life [s]")), word(tr("uncertainty [s]")), word(tr("A [counts/s]")),
            word(tr("B [1/s]"))}};
    // The digits are rounded as the window rounds them, so the half-life
    // reads as Label5 shows it.
    const NumberWriter write = desktopNumberWriter();
    // The fit goes with the result on show: a new run or isotope clears both.
    const std::optional<ShownFit> fit
        = Label5->text().isEmpty() ? std::nullopt : std::optional<ShownFit>(m_shownFit);
    QGuiApplication::clipboard()->setMimeData(
        tableMimeData(measurementTable(State, fit, words, write)));
}

void Form1::copyGraph()
{
    // With the labels on the graph and the surface's border.
    QGuiApplication::clipboard()->setMimeData(pictureMimeData(Picture1));
}

void Form1::buildCopyMenu()
{
    m_copyMenu = new QMenu(this);
    QAction* data = m_copyMenu->addAction(tr("Copy data"));
    QAction* graph = m_copyMenu->addAction(tr("Copy graph as picture"));
    connect(data, &QAction::triggered, this, &Form1::copyData);
    connect(graph, &QAction::triggered, this, &Form1::copyGraph);
    data->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    graph->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QAction* action : {data, graph}) {
        // The keys are the window's own, seen by its filter; the menu only
        // shows them, and answers them while it is open.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
}

void Form1::openCopyMenu()
{
    // Beside the control the key was pressed in, where the eye already is.
    QWidget* at = focusWidget() ? focusWidget() : this;
    m_copyMenu->popup(at->mapToGlobal(at->rect().center()));
    // Opened by a key, so its first entry is chosen at once, as a desktop's
    // menus do: Enter copies the data, and a screen reader says the entry.
    m_copyMenu->setActiveAction(m_copyMenu->actions().constFirst());
}
