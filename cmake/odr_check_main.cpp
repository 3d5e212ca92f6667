// The empty program of the one-definition-rule check: its link is the check.
int main() { return 0; }
