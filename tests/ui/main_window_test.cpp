#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

TEST(MainWindowTest, ShowsCaptionAndClosesWithoutQuestions) {
  ui::MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle(), "Kavelund 2003");
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
