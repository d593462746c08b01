/* A program that uses the installed library: e^1 at high accuracy, and the version record. */
#include <stdio.h>
#include <zeqvm.h>

int main(void) {
    const double x = 1.0;
    double y = 0;
    if (zeqsExp_64f_A53(&x, &y, 1) != ZEQ_STS_NO_ERR || y != 2.718281828459045) return 1;
    printf("%s: e = %.16g\n", zeqvmGetLibVersion()->name, y);
    return 0;
}
