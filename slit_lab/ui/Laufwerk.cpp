#include "ui/Laufwerk.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

bool Laufwerk_schalten(bool oeffnen, const char* geraet) {
    // Only a block device is asked; O_NONBLOCK opens a drive without a disc.
    struct stat st {};
    if (!geraet || stat(geraet, &st) != 0 || !S_ISBLK(st.st_mode)) return false;
    const int fd = open(geraet, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ioctl(fd, oeffnen ? CDROMEJECT : CDROMCLOSETRAY, 0) == 0;
    close(fd);
    return ok;
}
