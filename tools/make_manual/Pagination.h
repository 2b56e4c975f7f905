#pragma once

#include <QSizeF>

class QTextDocument;

/// Breaks the manual into pages the way a reader expects: a heading never
/// stands alone at the foot of a page but goes with the text it heads, a
/// picture goes with its caption, a paragraph leaves neither its first line
/// alone at the foot of a page nor its last line alone at the top of the
/// next, a table no single row, and a sample of preformatted text (a report)
/// no fewer than three lines on either side of a break. Where the plain
/// layout does otherwise, the item is moved to the next page (a page break
/// before it), and the layout is made again until nothing is left to move.
///
/// The document must already be laid out for its paint device with
/// `pageSize` (device units) as its page size; it keeps the breaks.
/// Returns how many blocks were moved.
int keepBlocksTogether(QTextDocument &document);
