// What a loaded help document holds: its anchors, where they stand, and its links.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// Visits every piece of text with its block.
template <typename Visit>
void ForEachFragment(const QTextDocument* document, Visit visit)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            visit(block, it.fragment());
}

// The top of the block that holds the anchor, in document coordinates; -1 when none does.
inline int AnchorTop(QTextDocument* document, const QString& anchor)
{
    int top = -1;
    ForEachFragment(document, [&](const QTextBlock& block, const QTextFragment& fragment) {
        if (top < 0 && fragment.charFormat().anchorNames().contains(anchor))
            top = qRound(document->documentLayout()->blockBoundingRect(block).top());
    });
    return top;
}

inline QStringList AnchorNames(const QTextDocument* document)
{
    QStringList names;
    ForEachFragment(document, [&](const QTextBlock&, const QTextFragment& fragment) {
        names << fragment.charFormat().anchorNames();
    });
    names.removeDuplicates();
    return names;
}

inline QStringList LinkTargets(const QTextDocument* document)
{
    QStringList hrefs;
    ForEachFragment(document, [&](const QTextBlock&, const QTextFragment& fragment) {
        if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty())
            hrefs << fragment.charFormat().anchorHref();
    });
    hrefs.removeDuplicates();
    return hrefs;
}
