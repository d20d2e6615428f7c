#pragma once

// The score screen: 1 when the run goes on (more problems, or a retake), 0 when it is over.
int show_score(int subject, int topic);
