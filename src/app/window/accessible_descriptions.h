// What a screen reader is told about the controls of the window beyond what
// they show: what each one is for, and what the graph shows in words.
#pragma once

class Form1;

// Describes every control once the control tree is built, and gives the graph
// its name and the role of a chart.
void describeControls(Form1& form);

// Puts the graph's drawing into words again; called wherever the drawing
// changes, since a screen reader cannot look at it.
void describeGraph(Form1& form);
