// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked with one folder library whole: the program exists only to be linked.
int main()
{
    return 0;
}
