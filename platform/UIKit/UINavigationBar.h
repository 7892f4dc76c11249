/*
 * Gives the navigation bar its own type, with plain UIView behaviour.
 */
#pragma once
#include "UIView.h"

class UINavigationBar : public UIView {};
