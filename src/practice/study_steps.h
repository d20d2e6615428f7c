#pragma once

// The two worked examples of a topic, stepped through with the arrows.
void study_steps(const char* topic_file, int subject, int topic);
