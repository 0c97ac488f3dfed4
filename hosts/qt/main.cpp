#include <cstdio>

int main() {
    std::puts("Veltrano: practice app for past university-admission exam papers (engine under construction).");
    return 0;
}
