/*
 * A minimal host for zelb: loads the library at run time, looks routines up by
 * name and calls them with argument blocks, as a host that runs programs of the
 * language does for each call of a built-in routine.
 *
 * Usage: zelb_example_host [path of libzelb.so]
 */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>

#include "zelb.h"

static ZelbRoutine lookUp(void *library, const char *name) {
    ZelbRoutine routine;
    /* dlsym answers an object pointer; copying it is the portable way to a function pointer. */
    void *address = dlsym(library, name);
    if (address == NULL) {
        fprintf(stderr, "Falta la rutina %s en la biblioteca: %s\n", name, dlerror());
        return NULL;
    }
    *(void **)(&routine) = address;
    return routine;
}

int main(int argc, char **argv) {
    const char *path = argc > 1 ? argv[1] : "libzelb.so";
    void *library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "No se pudo cargar %s: %s\n", path, dlerror());
        return 1;
    }
    ZelbRoutine redondear_ = lookUp(library, "redondear");
    ZelbRoutine longitud_ = lookUp(library, "longitud");
    ZelbRoutine car_ = lookUp(library, "car");
    if (redondear_ == NULL || longitud_ == NULL || car_ == NULL) {
        dlclose(library);
        return 1;
    }

    /* redondear(2.341, 2): a real and an entero, the result is a real. */
    float x = 2.341f;
    int32_t places = 2;
    ZelbArgument roundArgs[2] = {{&x, NULL}, {&places, NULL}};
    float rounded = 0.0f;
    redondear_(roundArgs, &rounded);
    printf("redondear(%g, %d) = %g\n", (double)x, (int)places, (double)rounded);

    /* longitud("hola"): a cadena is the address of its first character. */
    const char *text = "hola";
    ZelbArgument lengthArgs[1] = {{text, NULL}};
    int32_t length = 0;
    longitud_(lengthArgs, &length);
    printf("longitud(\"%s\") = %d\n", text, (int)length);

    /* car(321): the result cell of a caracter is one byte. */
    int32_t code = 321;
    ZelbArgument charArgs[1] = {{&code, NULL}};
    unsigned char character = 0;
    car_(charArgs, &character);
    printf("car(%d) = '%c'\n", (int)code, character);

    dlclose(library);
    return 0;
}
