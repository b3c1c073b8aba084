#pragma once
// Tavro's own pictures, drawn in code: the program's emblem and the splash picture.
#include <QRectF>

class QPainter;

namespace tavro {

// A rounded tile in teal and navy with a white "T" over a pair of tag brackets.
void paintEmblem(QPainter &painter, const QRectF &box);
// The splash picture: a dusk gradient with the emblem and the program's name.
void paintSplashPicture(QPainter &painter, const QRectF &box);

} // namespace tavro
