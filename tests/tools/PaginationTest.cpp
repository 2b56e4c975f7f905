// The manual's page breaks: a heading goes with the text it heads, and a
// paragraph leaves no line alone on either side of a break. Each case slides
// the item down the page line by line, so that some position shows the fault
// in the plain layout, and checks that no position shows it afterwards.

#include "Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A document of small pages: `fillers` one-line paragraphs, then what the
// case adds.
struct SmallPages {
    explicit SmallPages(int fillers)
    {
        document.setDocumentMargin(0);
        document.setPageSize(QSizeF(300, 10 * QFontMetricsF(document.defaultFont()).lineSpacing() + 4));
        QTextCursor cursor(&document);
        for (int k = 0; k < fillers; ++k) {
            cursor.insertText(QStringLiteral("filler %1").arg(k));
            cursor.insertBlock();
        }
        end = cursor;
    }

    int page(const QTextBlock &block, int line = 0) const
    {
        const qreal top = document.documentLayout()->blockBoundingRect(block).top();
        return static_cast<int>(std::floor((top + block.layout()->lineAt(line).y()) / document.pageSize().height()));
    }

    QTextDocument document;
    QTextCursor end;
};

// Heading, then a paragraph of one line.
struct HeadingCase : SmallPages {
    explicit HeadingCase(int fillers) : SmallPages(fillers)
    {
        QTextBlockFormat heading;
        heading.setHeadingLevel(2);
        end.setBlockFormat(heading);
        end.insertText(QStringLiteral("A heading"));
        end.insertBlock(QTextBlockFormat());
        end.insertText(QStringLiteral("The text it heads."));
        document.pageCount(); // lays the document out
    }
    QTextBlock heading() const { return document.lastBlock().previous(); }
    bool headingAlone() const { return page(heading()) != page(document.lastBlock()); }
};

// A paragraph that wraps to three lines.
struct ParagraphCase : SmallPages {
    explicit ParagraphCase(int fillers) : SmallPages(fillers)
    {
        end.insertText(QStringLiteral("word ").repeated(22));
        document.pageCount(); // lays the document out
    }
    bool leavesALineAlone() const
    {
        const QTextBlock paragraph = document.lastBlock();
        const int lines = paragraph.layout()->lineCount();
        int onFirstPage = 0;
        for (int k = 0; k < lines; ++k)
            onFirstPage += page(paragraph, k) == page(paragraph, 0) ? 1 : 0;
        return onFirstPage == 1 || onFirstPage == lines - 1;
    }
};

TEST(Pagination, AHeadingGoesWithTheTextItHeads)
{
    bool faultShown = false;
    for (int fillers = 0; fillers < 24; ++fillers) {
        HeadingCase layout(fillers);
        faultShown = faultShown || layout.headingAlone();
        keepBlocksTogether(layout.document);
        EXPECT_FALSE(layout.headingAlone()) << fillers << " lines before the heading";
    }
    EXPECT_TRUE(faultShown) << "no position left the heading alone in the plain layout";
}

TEST(Pagination, AParagraphLeavesNoLineAloneAtABreak)
{
    bool faultShown = false;
    for (int fillers = 0; fillers < 24; ++fillers) {
        ParagraphCase layout(fillers);
        ASSERT_EQ(layout.document.lastBlock().layout()->lineCount(), 3);
        faultShown = faultShown || layout.leavesALineAlone();
        keepBlocksTogether(layout.document);
        EXPECT_FALSE(layout.leavesALineAlone()) << fillers << " lines before the paragraph";
    }
    EXPECT_TRUE(faultShown) << "no position split the paragraph badly in the plain layout";
}

} // namespace
