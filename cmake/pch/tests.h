// The widgets headers plus the test frameworks every test file includes.
#pragma once
#include "widgets.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
