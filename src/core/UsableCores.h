#pragma once

// The cores this process may run on: fewer than the machine has in a container or under taskset.
unsigned usableCores();
