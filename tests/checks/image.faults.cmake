# The faults that tests/checks/image must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(image swapped_platforms
    MAKE IMAGE=quolm-${v}-oci.tar ${top}/packaging/oci-image --revision 0000000000000000000000000000000000000000 @OUT@
        ${RELEASE}/quolm-${v}-Linux-x86_64.tar.gz=linux/386 ${RELEASE}/quolm-${v}-Linux-i686.tar.gz=linux/amd64
    SAYS "linux/amd64: its Quolm is not quolm-${v}-Linux-x86_64.tar.gz's")
# quolm_image_fault(NAME PATTERN REPLACEMENT SAYS words): the release's
# image, from packaging/oci-image with PATTERN replaced in its source.
function(quolm_image_fault name pattern replacement)
    quolm_fault(image ${name} ${ARGN}
        MAKE IMAGE=quolm-${v}-oci.tar ${QUOLM_CHECKS}/fixtures/image-with ${pattern} ${replacement} @OUT@ ${RELEASE})
endfunction()
quolm_image_fault(named_as_the_index "\"io\\.containerd\\.image\\.name\": f\"{NAME}:{tag}\"" "\"io.containerd.image.name\": f\"{NAME}:{version}\""
    SAYS "it is named docker.io/library/quolm:${v} on loading, not quolm:${v}-")
quolm_image_fault(nameless "\"io\\.containerd\\.image\\.name\": " "\"x-no-name\": "
    SAYS "it is named None on loading")
quolm_image_fault(as_root "User=NOBODY" "User=\"\""
    SAYS "linux/amd64: it runs as '', not 65534:65534")
# With no PATH, a runtime's own (umoci's, podman's) has no folder that
# holds Quolm: found by name neither in any root nor by runc exec.
quolm_image_fault(no_path "Env=SEARCHED" "Env=[]"
    SAYS "linux/amd64: its PATH does not find Quolm.*`runc exec [^`]* Quolm 100` exits [1-9].*linux/s390x: its PATH does not find Quolm")
quolm_image_fault(no_labels "Labels=labels" "Labels={}"
    SAYS "linux/amd64: its labels are \\[\\]")
quolm_image_fault(vendor_for_licenses "\"org\\.opencontainers\\.image\\.licenses\": fact\\[\"License\"\\]" "\"org.opencontainers.image.vendor\": fact[\"Vendor\"]"
    SAYS "linux/amd64: its labels are \\[[^]]*\\], not")
quolm_image_fault(version_of_the_tag "\"org\\.opencontainers\\.image\\.version\": version,"
    "\"org.opencontainers.image.version\": f\"v{version}\","
    SAYS "linux/amd64: its label version is 'v${v}', not '${v}'")
quolm_image_fault(ambiguous "manifests=tagged \\+ tags" "manifests=tagged"
    SAYS "index.json tags \\[\\], not each platform's")
quolm_image_fault(no_docker_manifest "\\(\"manifest\\.json\"" "(\"not-manifest.json\""
    SAYS "it has no manifest.json, which Docker before 25 loads an image by")
quolm_image_fault(docker_names_another_processor "RepoTags=\\[f\"quolm:{tag}\"\\]" "RepoTags=[f\"quolm:{version}\"]"
    SAYS "manifest.json names it \\[\\['quolm:${v}'\\]\\]")

# The image of a release whose Quolm (the host's, Linux-x86_64) is a
# fixture program, for what the image check runs.
function(quolm_image_program_fault name program)
    quolm_fault(image ${name} ${ARGN} SET IMAGE=
        MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-with @IN@ @OUT@ Linux-x86_64 $<TARGET_FILE:${program}>)
endfunction()
quolm_image_program_fault(returns_at_once fixture_returns_at_once
    SAYS "linux/amd64: Quolm 500 under runc, as nobody: status 0 after 0\\.")
quolm_image_program_fault(deaf_to_term fixture_deaf_to_term
    SAYS "linux/amd64: Quolm -1 under runc, as nobody, killed with TERM: status 0 after")
quolm_image_program_fault(never_reaps fixture_never_reaps
    SAYS "a process that ended in the container is left a zombie")
quolm_fault(image missing_platform
    MAKE IMAGE=quolm-${v}-oci.tar ${top}/packaging/oci-image --revision 0000000000000000000000000000000000000000 @OUT@
        ${RELEASE}/quolm-${v}-Linux-x86_64.tar.gz=linux/amd64
    SAYS "the index holds \\['linux/amd64'\\], the release's tarballs \\[")
quolm_image_fault(untagged "for name in \\(version, \"latest\"\\)" "for name in (version,)"
    SAYS "index.json does not tag one image index with ${v} and latest")
quolm_image_fault(another_file "\\[\\(\"Quolm\", program, 0o755\\)\\]" "[(\"Quolm\", program, 0o755), (\"etc\", None, 0o755)]"
    SAYS "the root holds \\['Quolm', 'etc'\\], not Quolm alone")
quolm_image_fault(runs_without_argument "Cmd=\\[\"-1\"\\]" "Cmd=[]"
    SAYS "it runs \\['/Quolm'\\] as")
quolm_fault(image unlisted
    MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-unlisted @IN@ @OUT@ "-oci\\.tar$"
    SET IMAGE=
    SAYS "SHA256SUMS does not list quolm-${v}-oci.tar with its sum")
# The labels and the config, each against the fact that it comes from
# (a label other than the first), and the image run as a user runs it,
# with their argument after the entry point.
quolm_image_fault(short_revision "about\\[\"org\\.opencontainers\\.image\\.revision\"\\] = revision"
    "about[\"org.opencontainers.image.revision\"] = revision[:12]"
    SAYS "linux/amd64: its label revision is '[0-9a-f]+', not '[0-9a-f]+'")
quolm_image_fault(url_of_the_source "\"org\\.opencontainers\\.image\\.url\": fact\\[\"Homepage\"\\]"
    "\"org.opencontainers.image.url\": fact[\"Repository\"]"
    SAYS "its label url is '[^']*', not '[^']*'")
quolm_image_fault(made_at_the_epoch "config = dict\\(place, created=created,"
    "config = dict(place, created=\"1970-01-01T00:00:00Z\","
    SAYS "\\(config\\), not when its Quolm was")
quolm_image_fault(config_for_another_processor "config = dict\\(place, created=created,"
    "config = dict(place, architecture=\"amd64\", created=created,"
    SAYS "linux/arm64: its config says it is for")
quolm_image_fault(argument_in_the_entry_point "Entrypoint=\\[\"/Quolm\"\\], Cmd=\\[\"-1\"\\]"
    "Entrypoint=[\"/Quolm\", \"-1\"], Cmd=[]"
    SAYS "linux/amd64: Quolm 500 under runc, as nobody: status 1")
quolm_image_fault(platform_untagged "\"org\\.opencontainers\\.image\\.ref\\.name\": tag}"
    "\"org.opencontainers.image.ref.name\": tag + \"-x\"}"
    SAYS "linux/amd64: index.json does not tag its image ${v}-amd64")
# A Quolm that a container's TERM never ends: the check kills it after its
# minute, as nobody and as root, and says so.
quolm_image_program_fault(deaf_for_ever fixture_deaf_for_ever
    SAYS "/Quolm -1 under runc still ran after a minute.*linux/amd64: Quolm -1 under runc, as nobody, killed with TERM: status 137 after")
# An image whose layer's size, in the manifest of a platform other than the
# first, is not its blob's: umoci refuses that tag, checking every blob.
quolm_image_fault(layer_of_another_size "layers=\\[layer_blob\\]"
    "layers=[dict(layer_blob, size=len(program)) if manifests else layer_blob]"
    SAYS "linux/arm64: umoci refuses its tag ${v}-arm64:")
