// The program's own pictures, drawn at run time: the title picture, window icons and the
// emblems some editor windows show.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace sx {

// The program's title in flame-like lettering on black, 312 x 277.
QPixmap TitlePicture();
// A 32 x 32 icon: a letter or two on a coloured tile.
QIcon LetterIcon(const QString& letters, const QColor& color);
// A square emblem of the given size and colour, for window backgrounds and page pictures.
QPixmap Emblem(int size, const QColor& color, const QString& letters);

}  // namespace sx
