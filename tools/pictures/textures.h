#pragma once
// Seamless background textures made from periodic noise and simple patterns, all deterministic.
#include <QColor>
#include <QImage>
#include <QString>

namespace tools::pictures {

enum class TextureKind {
  Felt, Clouds, Marble, Wood, Planks, Parquet, Bricks, Stones, Weave, Checker, Stripes, Zigzag,
  Labyrinth, Dots, Stars, Waves, Bubbles, Metal, Paper, Plasma, Fractal, Letters, Gradient
};

struct TextureRecipe {
  TextureKind kind;
  QColor a;
  QColor b;
  double scale;  // feature size; 1 is the kind's usual size
  int seed;
};

// A `size` x `size` tile that repeats without seams (a Gradient is a plain top-to-bottom fade).
QImage texture(const TextureRecipe& recipe, int size);
// Parses "kind #rrggbb #rrggbb scale seed" (kind by its lower-case name); throws on bad input.
TextureRecipe parseTextureRecipe(const QString& text);

}  // namespace tools::pictures
