#include "Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <optional>

namespace {

// Fewest lines of preformatted text (the report samples) that may stand at
// the foot or the top of a page.
constexpr int kFewestPreLines = 3;

int pageOf(qreal y, qreal pageHeight)
{
    return static_cast<int>(std::floor(y / pageHeight));
}

// A paragraph that holds a picture and nothing else.
bool isPicture(const QTextBlock &block)
{
    bool picture = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().isImageFormat())
            picture = true;
        else if (!fragment.text().trimmed().isEmpty())
            return false;
    }
    return picture;
}

bool keepsWithNext(const QTextBlock &block)
{
    return block.blockFormat().headingLevel() > 0 || isPicture(block);
}

bool isPreformatted(const QTextBlock &block)
{
    return block.blockFormat().nonBreakableLines();
}

bool breaksBefore(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The pages of each line of a block, top to bottom.
QList<int> linePages(const QTextBlock &block, const QAbstractTextDocumentLayout &layout, qreal pageHeight)
{
    QList<int> pages;
    const qreal top = layout.blockBoundingRect(block).top();
    const QTextLayout *lines = block.layout();
    for (int k = 0; k < lines->lineCount(); ++k)
        pages << pageOf(top + lines->lineAt(k).y(), pageHeight);
    return pages;
}

// Of items that run over a page break, one part alone: a single line (or
// row) left at the foot of a page or carried to the top of the next.
bool leavesAPartAlone(const QList<int> &pages, int fewest)
{
    if (pages.size() < 2 || pages.constFirst() == pages.constLast())
        return false;
    return pages.count(pages.constFirst()) < fewest || pages.count(pages.constLast()) < fewest;
}

// The pages of each row of a table.
QList<int> rowPages(QTextTable *table, const QAbstractTextDocumentLayout &layout, qreal pageHeight)
{
    QList<int> pages;
    for (int row = 0; row < table->rows(); ++row) {
        const QTextBlock first = table->cellAt(row, 0).firstCursorPosition().block();
        pages << pageOf(layout.blockBoundingRect(first).top(), pageHeight);
    }
    return pages;
}

// Where the item after a root-frame block starts: its first line, or the
// top of the table that follows.
std::optional<qreal> nextItemTop(QTextFrame::iterator it, const QAbstractTextDocumentLayout &layout)
{
    for (++it; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame())
            return layout.frameBoundingRect(frame).top();
        const QTextBlock block = it.currentBlock();
        if (block.layout()->lineCount() > 0)
            return layout.blockBoundingRect(block).top() + block.layout()->lineAt(0).y();
    }
    return std::nullopt;
}

// A place to put a page break: before a block, or before a table.
struct BreakPoint {
    QTextBlock block;
    QTextTable *table = nullptr;
    bool isValid() const { return block.isValid() || table; }
    /// A break there already: moving it again would change nothing (the
    /// item is taller than what is left of its page).
    bool isBreak() const
    {
        const QTextFormat::PageBreakFlags policy =
            table ? table->frameFormat().pageBreakPolicy() : block.blockFormat().pageBreakPolicy();
        return policy & QTextFormat::PageBreak_AlwaysBefore;
    }
};

// A run of preformatted lines (one block each) split so that fewer than a
// few lines with text stand on one side of the break: where to break
// instead, the run's first line or the last few.
std::optional<QTextBlock> breakInPreformattedRun(const QList<QTextBlock> &run,
                                                 const QAbstractTextDocumentLayout &layout, qreal pageHeight)
{
    QList<QTextBlock> lines;
    QList<int> pages;
    for (const QTextBlock &block : run) {
        if (block.text().trimmed().isEmpty())
            continue;
        lines << block;
        pages << linePages(block, layout, pageHeight).value(0, -1);
    }
    if (lines.size() < 2 * kFewestPreLines || !leavesAPartAlone(pages, kFewestPreLines))
        return std::nullopt;
    if (pages.count(pages.constFirst()) < kFewestPreLines)
        return run.constFirst();
    return lines.at(lines.size() - kFewestPreLines);
}

BreakPoint checkTable(QTextTable *table, const QAbstractTextDocumentLayout &layout, qreal pageHeight)
{
    const bool fitsOnAPage = layout.frameBoundingRect(table).height() < pageHeight;
    const bool alreadyBreaks = table->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    if (fitsOnAPage && !alreadyBreaks && leavesAPartAlone(rowPages(table, layout, pageHeight), 2))
        return {QTextBlock(), table};
    return {};
}

BreakPoint checkBlock(QTextFrame::iterator it, const QAbstractTextDocumentLayout &layout, qreal pageHeight)
{
    const QTextBlock block = it.currentBlock();
    if (breaksBefore(block) || block.layout()->lineCount() == 0)
        return {};
    const QList<int> pages = linePages(block, layout, pageHeight);
    if (leavesAPartAlone(pages, 2))
        return {block};
    if (keepsWithNext(block)) {
        const std::optional<qreal> next = nextItemTop(it, layout);
        if (next && pageOf(*next, pageHeight) > pages.constLast())
            return {block};
    }
    return {};
}

// The first place in the root frame that needs a page break, or none. An
// item that moves takes the headings and picture right before it along:
// the break goes before the first of them.
BreakPoint firstBreakNeeded(QTextDocument &document)
{
    const QAbstractTextDocumentLayout &layout = *document.documentLayout();
    const qreal pageHeight = document.pageSize().height();
    QList<QTextBlock> preformatted;
    QTextBlock keptWith; // first of the headings and pictures just passed
    const auto alongWithKept = [&keptWith](const BreakPoint &point) {
        return keptWith.isValid() ? BreakPoint{keptWith} : point;
    };
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (block.isValid() && isPreformatted(block)) {
            if (preformatted.isEmpty() && keptWith.isValid())
                preformatted << keptWith; // moves with the run
            preformatted << block;
            keptWith = QTextBlock();
            continue;
        }
        if (!preformatted.isEmpty()) {
            const auto at = breakInPreformattedRun(preformatted, layout, pageHeight);
            if (at && !BreakPoint{*at}.isBreak())
                return {*at};
            preformatted.clear();
        }
        BreakPoint point;
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            point = checkTable(table, layout, pageHeight);
        else if (block.isValid())
            point = checkBlock(it, layout, pageHeight);
        if (point.isValid() && !alongWithKept(point).isBreak())
            return alongWithKept(point);
        if (block.isValid() && keepsWithNext(block)) {
            if (!keptWith.isValid())
                keptWith = block;
        } else {
            keptWith = QTextBlock();
        }
    }
    return {};
}

void breakBefore(const BreakPoint &point)
{
    if (point.table) {
        QTextTableFormat format = point.table->format();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        point.table->setFormat(format);
        return;
    }
    QTextCursor cursor(point.block);
    QTextBlockFormat format = point.block.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
}

} // namespace

int keepBlocksTogether(QTextDocument &document)
{
    int moved = 0;
    // Each break only pushes text further down, so this ends; the bound
    // guards against an item that cannot be placed to the rules.
    for (int round = 0; round < 500; ++round) {
        const BreakPoint point = firstBreakNeeded(document);
        if (!point.isValid())
            break;
        breakBefore(point);
        ++moved;
    }
    return moved;
}
