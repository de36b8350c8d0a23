# The Debian package, made by CPack from the install rules (scripts/package).
