#pragma once
// The tray of the optical drive, for the reward at the end of the course: opened and closed by
// an eject request to the drive. Without a drive (no device file, no permission, no tray) nothing
// happens and nothing is reported.

// Opens (true) or closes (false) the tray of the drive `geraet`; true when the drive took the
// request.
bool Laufwerk_schalten(bool oeffnen, const char* geraet = "/dev/cdrom");
