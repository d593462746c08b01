/* Calls the six exponential functions: the three accuracy levels of each precision, and a warning. */
#include <stdio.h>
#include <zeqvm.h>

int main(void) {
    const ZeqLibraryVersion* v = zeqvmGetLibVersion();
    printf("%s %s, built %s\n\n", v->name, v->version, v->date);

    const double x[4] = {0.0, 1.0, -2.5, 100.0};
    double y[4];
    const char* names[3] = {"HA (A53)", "LA (A50)", "EP (A26)"};
    ZeqStatus (*f64[3])(const Zeq64f*, Zeq64f*, int) = {zeqsExp_64f_A53, zeqsExp_64f_A50, zeqsExp_64f_A26};
    for (int level = 0; level < 3; ++level) {
        if (f64[level](x, y, 4) != ZEQ_STS_NO_ERR) return 1;
        printf("exp, double, %s:", names[level]);
        for (int i = 0; i < 4; ++i) printf("  %.17g", y[i]);
        printf("\n");
    }

    const float xf[4] = {0.0f, 1.0f, -2.5f, 10.0f};
    float yf[4];
    const char* names_f[3] = {"HA (A24)", "LA (A21)", "EP (A11)"};
    ZeqStatus (*f32[3])(const Zeq32f*, Zeq32f*, int) = {zeqsExp_32f_A24, zeqsExp_32f_A21, zeqsExp_32f_A11};
    for (int level = 0; level < 3; ++level) {
        if (f32[level](xf, yf, 4) != ZEQ_STS_NO_ERR) return 1;
        printf("exp, float,  %s:", names_f[level]);
        for (int i = 0; i < 4; ++i) printf("  %.9g", yf[i]);
        printf("\n");
    }

    /* Overflow is a warning: every element is still computed, and the status says what happened. */
    const double big[3] = {1.0, 1000.0, 2.0};
    double out[3];
    const ZeqStatus status = zeqsExp_64f_A53(big, out, 3);
    printf("\nexp of {1, 1000, 2}: {%g, %g, %g}, status %d (%s)\n", out[0], out[1], out[2], (int)status,
           status == ZEQ_STS_OVERFLOW ? "overflow" : "unexpected");
    return status == ZEQ_STS_OVERFLOW ? 0 : 1;
}
