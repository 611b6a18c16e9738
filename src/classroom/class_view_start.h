// korvelix --class: the class view and its listener, in a process of their own.
#pragma once

// Opens the view with a new class code, listening on the first free port,
// and runs it until it closes.
int runClassView();
