#pragma once

// "PLEASE CHECK YOUR DATA DISK," and a wait for Enter.
void show_data_disk_error();
