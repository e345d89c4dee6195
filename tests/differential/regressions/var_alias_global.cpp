#include <stdio.h>
#include <conio.h>
#include <stdlib.h>
#include <math.h>
#include <io.h>
#include <fcntl.h>
#include <time.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <string>
#include <iostream>
using namespace std;

int g;
void cambia(int& x) {
	g = 7;
	cprintf("%d ", x);
	x = 5;
	cprintf("%d", g);
}

void main() {
