#include <cstdio>

int main() {
    std::puts("zoo: the start-up screen is not built yet.");
    return 0;
}
