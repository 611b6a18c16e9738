// korvelix --class: the class view and its listener, in a process of their own.
#pragma once

#include "classroom/class_view.h"

// Opens the view with a new class code, listening on the first free port,
// and runs it until it closes; it speaks to a screen reader by `announce`.
int runClassView(const ClassView::Announce& announce);
