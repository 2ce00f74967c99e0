// GOAL.BMP: placeholders shown on empty foundations, as image and mask.
#pragma once

#include <QImage>

namespace datagen {

QImage makeGoalSheet(int scale);

}  // namespace datagen
